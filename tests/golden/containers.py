import tkinter as tk
import time
import threading
from tkinter import messagebox
from tkinter import ttk

class Quillform:
    def __init__(self, 启动窗口):
        self.点击记录 = False
        self.启动窗口 = 启动窗口
        self.启动窗口.title('Quillform_DesignWindow')
        self.启动窗口.resizable(width=False, height=False)
        screenwidth = self.启动窗口.winfo_screenwidth()
        screenheight = self.启动窗口.winfo_screenheight()
        size = '%dx%d+%d+%d' % (640, 400, (screenwidth - 640) / 2, (screenheight - 400) / 2)
        self.启动窗口.geometry(size)
        
        self.分组框1 = tk.LabelFrame(self.启动窗口,text='外组 \'a\'', font=('微软雅黑', 10))
        self.分组框1.bind('<Enter>',self.分组框1_鼠标进入组件)
        self.分组框1.bind('<ButtonRelease-1>',lambda event: self.分组框1_被鼠标左键单击(),'+')
        self.分组框1.place(x=10,y=10,width=300,height=230)
        
        self.框架1 = tk.Frame(self.分组框1,relief=tk.SUNKEN,borderwidth=2)
        self.框架1.bind('<Button-1>',self.框架1_被鼠标左键按下)
        self.框架1.place(x=20,y=30,width=200,height=170,bordermode=tk.OUTSIDE)
        
        self.框架2 = tk.Frame(self.启动窗口)
        self.框架2.place(x=330,y=10,width=150,height=100)
        
        self.框架3 = tk.Frame(self.启动窗口,relief=tk.RAISED,borderwidth=2)
        self.框架3.place(x=330,y=150,width=100,height=70)
        
        self.框架4 = tk.Frame(self.启动窗口,relief=tk.GROOVE,borderwidth=2)
        self.框架4.place(x=440,y=150,width=100,height=70)
        
        self.框架5 = tk.Frame(self.启动窗口,relief=tk.RIDGE,borderwidth=2)
        self.框架5.place(x=330,y=240,width=100,height=70)
        
        self.框架6 = tk.Frame(self.启动窗口)
        self.框架6.place(x=440,y=240,width=120,height=70)
        
        self.标签1_标题 = tk.StringVar()
        self.标签1_标题.set('标签')
        self.标签1 = tk.Label(self.框架4,textvariable=self.标签1_标题,anchor=tk.W, font=('微软雅黑', 9))
        self.标签1.place(x=5,y=5,width=72,height=20,bordermode=tk.OUTSIDE)
        
        self.编辑框1_滚动条_横 = tk.Scrollbar(self.框架5,orient=tk.HORIZONTAL)
        self.编辑框1_滚动条_横.place(x=5,y=42,width=80,height=18,bordermode=tk.OUTSIDE)
        self.编辑框1_滚动条_纵 = tk.Scrollbar(self.框架5)
        self.编辑框1_滚动条_纵.place(x=67,y=5,width=18,height=55,bordermode=tk.OUTSIDE)
        self.编辑框1 = tk.Text(self.框架5,yscrollcommand=self.编辑框1_滚动条_纵.set,xscrollcommand=self.编辑框1_滚动条_横.set,wrap=tk.NONE, font=('微软雅黑', 9))
        self.编辑框1_滚动条_纵.config(command=self.编辑框1.yview)
        self.编辑框1_滚动条_横.config(command=self.编辑框1.xview)
        self.编辑框1.insert(tk.END,'多\n行')
        self.编辑框1.place(x=5,y=5,width=62,height=37,bordermode=tk.OUTSIDE)
        
        self.编辑框2_内容 = tk.StringVar()
        self.编辑框2_内容.set('*')
        self.编辑框2 = tk.Entry(self.框架6,textvariable=self.编辑框2_内容,justify=tk.LEFT, font=('微软雅黑', 9))
        self.编辑框2.place(x=5,y=35,width=100,height=20,bordermode=tk.OUTSIDE)
        
        self.按钮1_标题 = tk.StringVar()
        self.按钮1_标题.set('先于框架')
        self.按钮1 = tk.Button(self.框架1,textvariable=self.按钮1_标题,command=self.按钮1_被鼠标左键单击, font=('微软雅黑', 9))
        self.按钮1.place(x=10,y=10,width=80,height=28,bordermode=tk.OUTSIDE)
        
        self.单选框选中变量 = tk.IntVar()
        self.单选框选中变量.set('单选框1')
        self.单选框1_标题 = tk.StringVar()
        self.单选框1_标题.set('单选框')
        self.单选框1 = tk.Radiobutton(self.框架2,textvariable=self.单选框1_标题,variable=self.单选框选中变量,value='单选框1', font=('微软雅黑', 9))
        self.单选框1.place(x=7,y=10,width=64,height=20,bordermode=tk.OUTSIDE)
        
        self.单选框2_标题 = tk.StringVar()
        self.单选框2_标题.set('单选框')
        self.单选框2 = tk.Radiobutton(self.启动窗口,textvariable=self.单选框2_标题,variable=self.单选框选中变量,value='单选框2', font=('微软雅黑', 9))
        self.单选框2.place(x=330,y=120,width=64,height=20)
        
        self.复选框1_是否选中 = tk.IntVar()
        self.复选框1_是否选中.set(1)
        self.复选框1_标题 = tk.StringVar()
        self.复选框1_标题.set('复选框')
        self.复选框1 = tk.Checkbutton(self.框架6,textvariable=self.复选框1_标题,variable=self.复选框1_是否选中,onvalue=1,offvalue=0, font=('微软雅黑', 9))
        self.复选框1.place(x=5,y=5,width=64,height=20,bordermode=tk.OUTSIDE)
        
        self.列表框1_滚动条_纵 = tk.Scrollbar(self.框架1)
        self.列表框1_滚动条_纵.place(x=112,y=50,width=18,height=80,bordermode=tk.OUTSIDE)
        self.列表框1 = tk.Listbox(self.框架1,yscrollcommand=self.列表框1_滚动条_纵.set, font=('微软雅黑', 9))
        self.列表框1_滚动条_纵.config(command=self.列表框1.yview)
        self.列表框1.insert(tk.END,'甲')
        self.列表框1.insert(tk.END,'乙')
        self.列表框1.bind('<<ListboxSelect>>',self.列表框1_值被改变)
        self.列表框1.place(x=10,y=50,width=102,height=80,bordermode=tk.OUTSIDE)
        
        self.进度条1 = ttk.Progressbar(self.分组框1,maximum=100,value=40,orient=tk.VERTICAL)
        self.进度条1.place(x=230,y=30,width=20,height=150,bordermode=tk.OUTSIDE)
        
        
    def 信息框(self,标题='提示',提示内容='你好Lumbra',类型=0):
        '0普通信息框,1带确认取消信息框,2黄色警告,3红色错误,4黄色警告重试'
        if 类型 == 0:
            return messagebox.showinfo(标题,提示内容)
        elif 类型 == 1:
            return messagebox.askokcancel(标题, 提示内容)#确定返回True 取消返回False
        elif 类型 == 2:
            return messagebox.showwarning(标题, 提示内容)
        elif 类型 == 3:
            return messagebox.showerror(标题, 提示内容)
        elif 类型 == 4:
            return messagebox.askretrycancel(标题, 提示内容)#重试返回True 取消返回False

        
    
    def 分组框1_被鼠标左键单击(self):
        threading.Thread(target=self.分组框1_被鼠标左键单击_线程).start()
        
    def 分组框1_被鼠标左键单击_线程(self):
        time.sleep(0.25)
        if self.点击记录 == False:
            self.点击记录 = True
            time.sleep(0.2)
            self.点击记录 = False
            print('鼠标左键单击')
        else:
            self.点击记录 = False
        
    def 分组框1_鼠标进入组件(self,event):
        print('鼠标进入组件')
        
    def 框架1_被鼠标左键按下(self,event):
        print('被鼠标左键按下')
        
    def 按钮1_被鼠标左键单击(self):
        threading.Thread(target=self.按钮1_被鼠标左键单击_线程).start()
        
    def 按钮1_被鼠标左键单击_线程(self):
        time.sleep(0.25)
        if self.点击记录 == False:
            self.点击记录 = True
            time.sleep(0.2)
            self.点击记录 = False
            print('鼠标左键单击')
        else:
            self.点击记录 = False
        
    def 列表框1_值被改变(self,event=None):
        print('值被改变')
        
if __name__ == '__main__':
    root = tk.Tk()
    app = Quillform(root)
    root.mainloop()
    